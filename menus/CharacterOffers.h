#pragma once

#include <array>
#include <string>

#include "engine/store/Prefs.h"
#include "persistence/PrefsKeys.h"

// What the character screen shows and asks for each character, by PlayerIndex. A purchase
// needs and charges exactly the price its label shows.
struct CharacterOffer {
    const char* name;         // the name label
    const char* priceLabel;   // the price label
    const char* description;  // the hits label; nullptr keeps the text it had
    const char* buyCaption;   // the run/buy button's caption while not owned
    int price;                // 0: free, owned from the start
};

inline constexpr std::array<CharacterOffer, 6> kCharacterOffers{{
    {"Ninja", "FREE ", "WITHSTAND 1 HIT", "", 0},
    {"Fire Ninja", "10000 ", "WITHSTAND 2 HITS ", "BUY", 10000},
    {"Earth Ninja", "30000 ", "WITHSTAND 3 HITS ", "buy", 30000},
    {"Water Ninja", "40000 ", "WITHSTAND 4 HITS ", "buy", 40000},
    {"", "Price  : 50000 ", nullptr, "buy", 50000},
    {"Name : FFF", "PRice  : 7000 ", nullptr, "buy", 7000},
}};

// The offer of character `index`, or nullptr outside the table.
inline const CharacterOffer* characterOffer(int index) {
    if (index < 0 || index >= static_cast<int>(kCharacterOffers.size())) return nullptr;
    return &kCharacterOffers[static_cast<std::size_t>(index)];
}

// Character 0 is always owned; the others once their flag reads 1.
inline bool characterOwned(int index) {
    if (index == 0) return true;
    const CharacterOffer* offer = characterOffer(index);
    return offer && dl::Prefs::getInt(PrefsKeys::isPlayerPurchasedKey(index), 0) == 1;
}
