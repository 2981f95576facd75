#pragma once

namespace Testing::Soak {

/// The coins the session expects the wallet to hold: every finished play's
/// catches, a point each, twice where its ad was watched to the end; a
/// balance the cloud handed back at a sign-in, and the zero of a removed
/// account, replace what was there.
class CoinLedger {
public:
    void Credit(int points, bool doubled) {
        const int coins = doubled ? 2 * points : points;
        expected_ += static_cast<double>(coins);
        credited_ += coins;
    }
    void Replace(double balance) { expected_ = balance; }

    double Expected() const { return expected_; }
    /// Every coin the finishes credited, whatever replaced them since.
    long long Credited() const { return credited_; }

private:
    double expected_ = 0.0;
    long long credited_ = 0;
};

} // namespace Testing::Soak
