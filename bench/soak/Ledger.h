// Keeps the player's books beside the game. Whatever a frame changes in the records must be whole purchases at the
// tables' prices, or a reward that is due, and must be in the store when the frame ends. The referee owns it.
#pragma once

#include "soak/Holdings.h"
#include "soak/Trial.h"

#include <vector>

namespace Games::Scripts::Model {
class CurrencyData;
}

namespace Soak {

class Ledger final {
public:
    // What the result of a battle entitles the player to.
    struct Claim {
        bool isWin = false;
        int level = 0;
        // The shares of a full reward that would be right. Kills can come between the castle's fall and the end.
        std::vector<float> shares;
        const Games::Scripts::Model::CurrencyData* fullReward = nullptr;
    };

    explicit Ledger(Tally& tally);

    void OpenClaim(Claim claim);
    // The double button of the result on show was tapped. Only then may the reward be granted a second time.
    void TapDouble() { _isDoubleTapped = _due != Due::Nothing; }
    // When the player is home again. The reward must have been granted by then.
    void CloseClaim();

    void CheckFrame();
    void RequireAllStored() const;
    const Holdings& Balance() const { return _balance; }

private:
    enum class Due { Nothing, Grant, Double };

    bool BookReward(const Holdings& now);
    bool BookCard(const Holdings& now);
    bool BookPurchases(const Holdings& now);
    Holdings WithCurrencies(float share) const;

    Tally& _tally;
    Holdings _balance;
    std::string _storedRecords;
    Claim _claim;
    Due _due = Due::Nothing;
    // The share that the grant matched, which the double must match too.
    float _grantedShare = 0;
    bool _isDoubleTapped = false;
    bool _isCardDue = false;
};

} // namespace Soak
