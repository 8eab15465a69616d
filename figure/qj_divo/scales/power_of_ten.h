// Multiplying by powers of ten that a double cannot hold (10^-330 or 10^320), in two steps.
#pragma once

namespace qj_scales {

// std::pow(10, exponent) for exponent >= 0, looked up for those up to 330.
double DecimalPower(int exponent);

// Values × 10^exponent, rounded once or twice; exponents far beyond the double range give 0 or inf.
// The power is found once for many values.
class PowerOfTenScale {
public:
    explicit PowerOfTenScale(int exponent);
    double operator()(double value) const
    {
        switch (steps_) {
            case Steps::Multiply:
                return value * power_;
            case Steps::Divide:
                return value / power_;
            case Steps::MultiplyTwice:
                return value * kStepPower * power_;
            case Steps::DivideTwice:
                return value / kStepPower / power_;
        }
        return value;
    }

private:
    // 10^300 is a double whose reciprocal is normal, so two steps reach every exponent of interest.
    static constexpr double kStepPower = 1e300;
    enum class Steps { Multiply, Divide, MultiplyTwice, DivideTwice };
    Steps steps_ = Steps::Multiply;
    double power_ = 1;
};

// value × 10^exponent, as PowerOfTenScale(exponent) gives it.
double ScaledByPowerOfTen(double value, int exponent);

// The exponent of the largest power of ten not above magnitude (positive and finite), exact at
// powers of ten.
int DecimalExponentOf(double magnitude);

}  // namespace qj_scales
