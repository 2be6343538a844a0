#pragma once

#include "engine/core/SceneObject.h"
#include "engine/render/MeshBuilder.h"
#include "scenes/world/ObstacleKit.h"
#include "scenes/world/ObstacleLayouts.h"

namespace dl {

// How each kind of piece looks and collides. Static pieces (barriers, bars, blocks) add
// their look to the group's merged mesh and get a bare collider child; the others become
// objects of their own, with renderer, collider and behaviours.
class ObstaclePieces {
  public:
    static bool isStatic(PieceKind kind);
    static void addLook(MeshBuilder& groupMesh, const Piece& piece);
    static void addShadow(MeshBuilder& groupShadows, const Piece& piece);
    static void build(SceneObject& group, const ObstacleKit& kit, const Piece& piece);

  private:
    static void buildPiece(SceneObject& group, const ObstacleKit& kit, const Piece& piece,
                           const Vec3& at);
    static void buildSword(SceneObject& group, const ObstacleKit& kit, const Vec3& at);
    static void buildMover(SceneObject& group, const ObstacleKit& kit, const Vec3& at);
    static void buildCart(SceneObject& group, const ObstacleKit& kit, const Vec3& at);
    static void buildBreakable(SceneObject& group, const ObstacleKit& kit, const Vec3& at,
                               bool barrel);
    static void buildJumpPad(SceneObject& group, const ObstacleKit& kit, const Vec3& at);
    // A hidden lane marker on the path of a piece that drives at the runner.
    static void buildLaneMarker(SceneObject& group, const ObstacleKit& kit, const Vec3& at);
};

}  // namespace dl
