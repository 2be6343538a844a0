#include "scenes/world/ObstaclePieces.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "scenes/world/ContentBits.h"
#include "scenes/world/Palette.h"
#include "scenes/world/WorldContent.h"
#include "track/DoubleJumpMover.h"
#include "track/ObstacleMoving.h"
#include "track/ObstacleMoving_Cart.h"
#include "track/WheelsRotating.h"
#include "track/laneBusy.h"

namespace dl {

namespace {

using namespace palette;

constexpr float kPieceWidth = 2.1f;
constexpr float kBarrierDepth = 0.4f;
constexpr float kBlockHeight = 4.f;
constexpr float kBarTop = 2.9f;  // beyond an ordinary jump
constexpr const char* kObstacleTag = "Obstacle";

// The lane is used as an index without a check, so it must be 0, 1 or 2.
Vec3 laneOrigin(const Piece& piece) {
    return {kLaneX[static_cast<std::size_t>(piece.lane)], 0.f, piece.z};
}

// Collider of a static piece: centre relative to the piece's origin, and size.
struct Box {
    Vec3 centre;
    Vec3 size;
};

// Meant for static kinds: a kind without a case of its own is treated as a block. Barriers and
// bars are centred on the piece's z, but a block starts there: depth 6 gives a centre at 3 and a
// box from 0 to 6.
Box staticBox(const Piece& piece) {
    switch (piece.kind) {
        case PieceKind::LowBarrier:
            return {{0.f, kJumpableTop / 2.f, 0.f}, {kPieceWidth, kJumpableTop, kBarrierDepth}};
        case PieceKind::HighBar: {
            // The box fills the space from the roll-under height up to kBarTop, leaving the gap
            // below it open.
            float height = kBarTop - kRollUnderBottom;
            return {{0.f, kRollUnderBottom + height / 2.f, 0.f},
                    {kPieceWidth, height, kBarrierDepth}};
        }
        default:
            return {{0.f, kBlockHeight / 2.f, piece.depth / 2.f},
                    {kPieceWidth + 0.1f, kBlockHeight, piece.depth}};
    }
}

void addHurdle(MeshBuilder& b, const Vec3& o) {
    // The posts are as high as the collider, so what the player sees is what has to be jumped.
    for (float x : {-0.95f, 0.95f})
        b.add(Primitives::box({0.12f, kJumpableTop, 0.12f}), o + Vec3(x, kJumpableTop / 2.f, 0.f),
              Vec3(0.f), Vec3(1.f), kWood);
    b.add(Primitives::box({kPieceWidth, 0.3f, 0.14f}), o + Vec3(0.f, 0.62f, 0.f), Vec3(0.f),
          Vec3(1.f), kWarningRed);
    b.add(Primitives::box({kPieceWidth, 0.2f, 0.12f}), o + Vec3(0.f, 0.3f, 0.f), Vec3(0.f),
          Vec3(1.f), kWarningWhite);
}

// Kept low enough for the run camera, which follows the runner at about twice its height,
// to pass over it rather than through it.
void addBar(MeshBuilder& b, const Vec3& o) {
    for (float x : {-1.1f, 1.1f})
        b.add(Primitives::box({0.16f, kBarTop + 0.2f, 0.16f}),
              o + Vec3(x, (kBarTop + 0.2f) / 2.f, 0.f), Vec3(0.f), Vec3(1.f), kIron);
    // The board's lower edge is at kRollUnderBottom, the same as the collider's, so the visible
    // gap is the real one.
    b.add(Primitives::box({kPieceWidth, 0.9f, 0.2f}), o + Vec3(0.f, kRollUnderBottom + 0.45f, 0.f),
          Vec3(0.f), Vec3(1.f), kWarningRed);
    b.add(Primitives::box({kPieceWidth, 0.2f, 0.22f}), o + Vec3(0.f, kRollUnderBottom + 1.f, 0.f),
          Vec3(0.f), Vec3(1.f), kWarningWhite);
    b.add(Primitives::box({kPieceWidth + 0.3f, 0.2f, 0.24f}), o + Vec3(0.f, kBarTop - 0.1f, 0.f),
          Vec3(0.f), Vec3(1.f), kWood);
}

void addBlock(MeshBuilder& b, const Vec3& o, float depth) {
    // Asks staticBox for the size so that the drawn stone matches the collider. Lane and z are
    // placeholders here, since staticBox reads neither.
    Box box = staticBox({PieceKind::Block, 0, 0.f, depth});
    b.add(Primitives::box(box.size), o + box.centre, Vec3(0.f), Vec3(1.f), kDarkStone);
    b.add(Primitives::box({box.size.x + 0.1f, 0.3f, depth + 0.1f}),
          o + Vec3(0.f, kBlockHeight - 0.15f, depth / 2.f), Vec3(0.f), Vec3(1.f), kMoss);
    // A stripe 0.06 deep, centred 0.03 before the near face, so it lies on the side the runner
    // sees.
    b.add(Primitives::box({box.size.x + 0.04f, 0.35f, 0.06f}), o + Vec3(0.f, 1.2f, -0.03f),
          Vec3(0.f), Vec3(1.f), kWarningRed);
}

// Full width and length of the shadow, used as the scale of a disc of diameter 1. A block of depth
// 6 gets 6.8, which is 0.4 beyond each end.
Vec3 footprint(const Piece& piece) {
    switch (piece.kind) {
        case PieceKind::Block:
            return {2.6f, 1.f, piece.depth + 0.8f};
        case PieceKind::Cart:
        case PieceKind::Mover:
            return {2.4f, 1.f, 3.2f};
        case PieceKind::LowBarrier:
        case PieceKind::HighBar:
            return {2.4f, 1.f, 0.9f};
        default:
            return {1.6f, 1.f, 1.6f};
    }
}

}  // namespace

// Decides which of the two ways a piece is made. A kind added here also needs a case in staticBox,
// addLook and buildPiece, or it would be hit as a block, stay undrawn or get no collider.
bool ObstaclePieces::isStatic(PieceKind kind) {
    return kind == PieceKind::LowBarrier || kind == PieceKind::HighBar || kind == PieceKind::Block;
}

void ObstaclePieces::addLook(MeshBuilder& b, const Piece& piece) {
    Vec3 o = laneOrigin(piece);
    if (piece.kind == PieceKind::LowBarrier) addHurdle(b, o);
    if (piece.kind == PieceKind::HighBar) addBar(b, o);
    if (piece.kind == PieceKind::Block) addBlock(b, o, piece.depth);
}

// Lies 0.03 above the road so the two surfaces don't flicker through each other. A block's shadow
// moves on by half its depth, because its origin is the near face.
void ObstaclePieces::addShadow(MeshBuilder& b, const Piece& piece) {
    Vec3 centre = laneOrigin(piece) +
                  Vec3(0.f, 0.03f, piece.kind == PieceKind::Block ? piece.depth / 2.f : 0.f);
    b.add(Primitives::disc(0.5f, 16), centre, Vec3(0.f), footprint(piece), kShadow);
}

namespace {

// A shadow disc of its own under a piece that can move, break or be knocked away, so that the
// shadow goes with it; the group's static pieces have theirs baked into the group mesh.
void addOwnShadow(SceneObject& piece, const ObstacleKit& kit, const Piece& layout) {
    static const MeshPtr disc = [] {
        MeshBuilder b;
        b.add(Primitives::disc(0.5f, 16), Vec3(0.f), Vec3(0.f), Vec3(1.f), kShadow);
        return std::move(b).share();
    }();
    SceneObject& shadow = content::child(piece, "Shadow", {0.f, 0.03f, 0.f});
    shadow.transform().setLocalScale(footprint(layout));
    content::draw(shadow, disc, kit.world->shadows);
}

}  // namespace

// The child count taken before building is the index of the piece about to be made, which lets its
// shadow be attached afterwards. In RunawaySled the hurdle's collider is child 0, the sled 1, its
// lane marker 2 and the pot 3, so the sled's shadow goes to child 1. A builder must therefore
// create its main object before any helper such as the marker.
void ObstaclePieces::build(SceneObject& group, const ObstacleKit& kit, const Piece& piece) {
    Vec3 at = laneOrigin(piece);
    // Each builder below makes its piece as the group's next child.
    const int firstNew = group.transform().childCount();
    buildPiece(group, kit, piece, at);
    if (!isStatic(piece.kind) && group.transform().childCount() > firstNew)
        addOwnShadow(group.transform().child(firstNew)->object(), kit, piece);
}

void ObstaclePieces::buildPiece(SceneObject& group, const ObstacleKit& kit, const Piece& piece,
                                const Vec3& at) {
    switch (piece.kind) {
        case PieceKind::LowBarrier:
        case PieceKind::HighBar:
        case PieceKind::Block: {
            Box box = staticBox(piece);
            // Collider without a renderer: the piece is already drawn in the group's mesh.
            content::solidChild(group, "Obstacle", kObstacleTag, at + box.centre, box.size);
            break;
        }
        case PieceKind::Sword:
            buildSword(group, kit, at);
            break;
        case PieceKind::Mover:
            buildMover(group, kit, at);
            break;
        case PieceKind::Cart:
            buildCart(group, kit, at);
            break;
        case PieceKind::Barrel:
            buildBreakable(group, kit, at, true);
            break;
        case PieceKind::Pot:
            buildBreakable(group, kit, at, false);
            break;
        case PieceKind::JumpPad:
            buildJumpPad(group, kit, at);
            break;
    }
}

// The weapon knocks swords away (it looks for "Sword" in the name), so each is an object of
// its own that can leave the group.
void ObstaclePieces::buildSword(SceneObject& group, const ObstacleKit& kit, const Vec3& at) {
    SceneObject& sword = content::child(group, "Sword", at);
    sword.setTag(kObstacleTag);
    content::draw(sword, kit.sword, kit.world->obstacles);
    // Narrower than the crossguard, which is 1.7 wide, so the ends of the guard stick out of the
    // collider.
    content::solidBox(sword, {0.8f, 3.4f, 0.4f}, {0.f, 1.7f, 0.f});
}

void ObstaclePieces::buildMover(SceneObject& group, const ObstacleKit& kit, const Vec3& at) {
    SceneObject& mover = content::child(group, "LogSled", at);
    mover.setTag(kObstacleTag);
    content::draw(mover, kit.logSled, kit.world->obstacles);
    // Takes its height from kJumpableTop rather than from the log, which keeps the sled as
    // jumpable as a hurdle.
    content::solidBox(mover, {2.f, kJumpableTop, 1.f}, {0.f, kJumpableTop / 2.f, 0.f});
    mover.addComponent<ObstacleMoving>();
    // The marker lies 3 nearer to the runner than the sled, on its path: a sled at z 10 gets one
    // at 7. It is a child of the group, not of the sled, so it stays in place while the sled
    // drives through it.
    buildLaneMarker(group, kit, at - Vec3(0.f, 0.f, 3.f));
}

void ObstaclePieces::buildCart(SceneObject& group, const ObstacleKit& kit, const Vec3& at) {
    SceneObject& cart = content::child(group, "Cart", at);
    cart.setTag(kObstacleTag);
    content::draw(cart, kit.cartBody, kit.world->obstacles);
    content::solidBox(cart, {2.06f, kJumpableTop, 2.66f}, {0.f, kJumpableTop / 2.f, 0.f});
    cart.addComponent<ObstacleMoving_Cart>();
    for (float x : {-1.05f, 1.05f}) {
        for (float z : {-0.9f, 0.9f}) {
            // The height equals the wheel's radius of 0.25, so the wheels touch the road. As
            // children of the cart they travel with it.
            SceneObject& wheel = content::child(cart, "Wheel", {x, 0.25f, z});
            // The wheels spin about their own z: turn that axis across the track.
            wheel.transform().setLocalEulerAngles({0.f, 90.f, 0.f});
            content::draw(wheel, kit.wheel, kit.world->obstacles);
            wheel.addComponent<WheelsRotating>();
        }
    }
    buildLaneMarker(group, kit, at - Vec3(0.f, 0.f, 3.f));
}

void ObstaclePieces::buildBreakable(SceneObject& group, const ObstacleKit& kit, const Vec3& at,
                                    bool barrel) {
    SceneObject& breakable = content::child(group, barrel ? "Barrel" : "Pot", at);
    // The tag for pots is the plural "Pots", although the object is called "Pot".
    breakable.setTag(barrel ? "Barrel" : "Pots");
    content::draw(breakable, barrel ? kit.barrel : kit.pot, kit.world->obstacles);
    // A trigger rather than a solid box, so the runner passes through instead of being stopped.
    content::triggerBox(breakable, {1.1f, 1.6f, 1.1f}, {0.f, 0.8f, 0.f});
}

void ObstaclePieces::buildJumpPad(SceneObject& group, const ObstacleKit& kit, const Vec3& at) {
    SceneObject& pad = content::child(group, "JumpPad", at);
    pad.setTag("DoubleJump");
    content::draw(pad, kit.padBase, kit.world->obstacles);
    content::triggerBox(pad, {1.8f, 0.6f, 1.8f}, {0.f, 0.3f, 0.f});
    // The name and the height of 0.45 must match the bounce clip in the kit, which animates
    // "Spring" from that height and back to it.
    SceneObject& spring = content::child(pad, "Spring", {0.f, 0.45f, 0.f});
    content::draw(spring, kit.padSpring, kit.world->obstacles);
    auto& animator = pad.addComponent<Animator>(kit.padAnimator);
    // The animator sits on the pad, above the spring it moves; the mover gets a reference to it so
    // that it can fire the bounce.
    pad.addComponent<DoubleJumpMover>().DoubleJumpTriggerAnim = Ref<Animator>(&animator);
}

// Flat and low, so the runner's side rays pass over it and its trigger still meets the
// piece driving through.
void ObstaclePieces::buildLaneMarker(SceneObject& group, const ObstacleKit& kit, const Vec3& at) {
    SceneObject& marker = content::child(group, "LaneMarker", at + Vec3(0.f, 0.15f, 0.f));
    // The scale makes the box 2 wide, 0.3 high and 1 long; raised by 0.15, half its height, it
    // rests on the road.
    marker.transform().setLocalScale({2.f, 0.3f, 1.f});
    content::draw(marker, kit.world->markerBox, kit.world->laneMarker);
    content::triggerBox(marker, Vec3(1.f));
    marker.addComponent<laneBusy>();
}

}  // namespace dl
