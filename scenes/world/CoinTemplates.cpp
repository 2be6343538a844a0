#include "scenes/world/CoinTemplates.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "scenes/world/ContentBits.h"
#include "scenes/world/Palette.h"
#include "scenes/world/WorldContent.h"
#include "track/CoinRandomActivation.h"
#include "track/Destroyer.h"
#include "track/coinControl.h"

namespace dl {

namespace {

constexpr float kGroupHeight = 1.5f;  // where the run controller puts ground groups
constexpr float kSpacing = 3.f;

Vec3 spotPosition(const CoinSpot& spot) {
    // The lane is an index into kLaneX; the patterns below use 0, 1 and 2.
    return {kLaneX[static_cast<std::size_t>(spot.lane)], spot.y, spot.z};
}

std::vector<CoinSpot> line(int lane, int count, float z0 = 0.f, float step = kSpacing) {
    std::vector<CoinSpot> spots;
    for (int i = 0; i < count; ++i) spots.push_back({lane, z0 + step * static_cast<float>(i)});
    return spots;
}

std::vector<CoinSpot> joined(std::vector<std::vector<CoinSpot>> parts) {
    std::vector<CoinSpot> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The rise and fall of a jump, so the coins sit over a low barrier.
std::vector<CoinSpot> arc(int lane, int count, float height) {
    std::vector<CoinSpot> spots = line(lane, count);
    for (int i = 0; i < count; ++i) {
        // count must be at least 2, since a single coin would divide 0 by 0. With 9 coins and a
        // height of 2.6, coins 0 and 8 stay at the bottom and coin 4 reaches 2.6.
        float t = static_cast<float>(i) / static_cast<float>(count - 1);
        spots[static_cast<std::size_t>(i)].y = height * std::sin(3.14159265f * t);
    }
    return spots;
}

std::vector<CoinSpot> laneChange(int from, int to) {
    int middle = 1;
    // The runs lie at z 0 to 9, 12 to 15 and 18 to 27, so the ten coins keep the spacing of 3
    // across both changes of lane.
    return joined({line(from, 4), line(middle, 2, 4 * kSpacing), line(to, 4, 6 * kSpacing)});
}

MeshPtr shadowsOf(const std::vector<CoinSpot>& spots) {
    MeshBuilder b;
    for (const CoinSpot& spot : spots)
        b.add(Primitives::disc(0.5f, 12),
              spotPosition(spot) - Vec3(0.f, spot.y + kGroupHeight - 0.03f, 0.f), Vec3(0.f),
              {0.8f, 1.f, 0.8f}, palette::kShadow);
    return std::move(b).share();
}

}  // namespace

SceneObject& CoinTemplates::buildCoin(SceneObject& parent, const WorldKit& kit, const Vec3& at) {
    SceneObject& coin = content::child(parent, "Coin", at);
    coin.setTag("Coin");
    // The model is the first child: the coin behaviour spins it.
    SceneObject& model = content::child(coin, "CoinModel");
    content::draw(model, kit.coin, kit.props);
    content::draw(coin, kit.halo, kit.additive);
    content::triggerBox(coin, {1.f, 1.f, 1.f});
    coin.addComponent<coinControl>();
    return coin;
}

Template CoinTemplates::group(const WorldKitPtr& kit, std::string name, std::vector<CoinSpot> spots,
                              bool removedAfterView) {
    // One flag decides two things: without it the mesh is null, which skips both the shadows and
    // the Destroyer below.
    MeshPtr shadows = removedAfterView ? shadowsOf(spots) : nullptr;
    // The captures are copies because the factory can run after this call has returned. The shadow
    // mesh is built once, outside it, and used again for each instance.
    return Template(name, [kit, name, spots, shadows]() -> SceneObject& {
        SceneObject& root = SceneObject::create(name);
        auto& activation = root.addComponent<CoinRandomActivation>();
        for (const CoinSpot& spot : spots)
            activation.coins.emplace_back(&buildCoin(root, *kit, spotPosition(spot)));
        if (shadows) {
            // Only a group that is drawn can hear that it left the view.
            content::draw(root, shadows, kit->shadows);
            root.addComponent<Destroyer>();
        }
        return root;
    });
}

std::vector<Template> CoinTemplates::groups(const WorldKitPtr& kit) {
    return {
        group(kit, "CoinsLeft", line(0, 10), true),
        group(kit, "CoinsMiddle", line(1, 10), true),
        group(kit, "CoinsRight", line(2, 10), true),
        group(kit, "CoinsLeftToRight", laneChange(0, 2), true),
        group(kit, "CoinsRightToLeft", laneChange(2, 0), true),
        group(kit, "CoinsArc", arc(1, 9, 2.6f), true),
        group(kit, "CoinsArcSides", joined({arc(0, 7, 2.4f), arc(2, 7, 2.4f)}), true),
    };
}

// The flight coins are removed with the flight; nothing else needs to see them go.
std::vector<Template> CoinTemplates::flightLines(const WorldKitPtr& kit) {
    constexpr float kStep = 8.f;  // ten coins over the 80 units between two lines
    std::vector<CoinSpot> weave;
    // Five coins in lane 0 at z 0 to 32, then five in lane 2 at 40 to 72.
    for (int i = 0; i < 10; ++i) weave.push_back({i < 5 ? 0 : 2, kStep * static_cast<float>(i)});
    return {
        group(kit, "FlyCoinsMiddle", line(1, 10, 0.f, kStep), false),
        group(kit, "FlyCoinsLeft", line(0, 10, 0.f, kStep), false),
        group(kit, "FlyCoinsRight", line(2, 10, 0.f, kStep), false),
        group(kit, "FlyCoinsWeave", weave, false),
        group(kit, "FlyCoinsSpare", line(1, 10, 0.f, kStep), false),
    };
}

}  // namespace dl
