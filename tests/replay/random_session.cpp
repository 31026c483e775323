#include "random_session.h"

#include <random>

namespace tambrit::replay {
namespace {

class Generator {
  public:
    explicit Generator(std::uint64_t seed) : random_(seed) {}

    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    std::string Digits(int count) {
        std::string digits;
        for (int i = 0; i < count; ++i)
            digits += static_cast<char>('0' + Uniform(0, 9));
        return digits;
    }

    // A number as a clipboard may hold it: short, long, tiny, with a decimal comma, or followed by
    // text that the paste stops at.
    std::string PastedNumber() {
        switch (Uniform(0, 7)) {
            case 0:
                return Digits(Uniform(1, 4)) + "." + Digits(Uniform(0, 3));
            case 1:  // large, up to the top of the double range and beyond
                return Digits(Uniform(100, 330)) + "." + Digits(Uniform(0, 40));
            case 2:  // many decimals: the power of ten of the parse is large
                return Digits(Uniform(1, 25)) + "." + Digits(Uniform(20, 80));
            case 3:  // tiny: near and among the double subnormals, or far beyond them
                return "0." +
                       std::string(static_cast<std::size_t>(Uniform(0, 3) == 0 ? Uniform(330, 5000)
                                                                               : Uniform(0, 330)),
                                   '0') +
                       Digits(Uniform(1, 30));
            case 4:
                return Digits(Uniform(1, 20)) + "," + Digits(Uniform(1, 20));
            case 5:
                return Digits(Uniform(15, 40));
            case 6:
                return "-" + Digits(2);  // a paste reads no sign: nothing
            default:
                return Digits(Uniform(1, 6)) + " h";
        }
    }

    // One command, a clipboard text and its paste, or a whole calculation of two pasted numbers.
    std::string Command() {
        static constexpr int kOperators[] = {106, 107, 109, 111};
        if (Uniform(0, 19) == 0) {
            return "radio " + std::to_string(Uniform(1, 7)) + "\nclipboard " + PastedNumber() +
                   "\npaste\nkey " + std::to_string(kOperators[Uniform(0, 3)]) + "\nclipboard " +
                   PastedNumber() + "\npaste\nkey 13";
        }
        const int pick = Uniform(0, 99);
        if (pick < 45)
            return "key " +
                   std::to_string(Uniform(0, 3) == 0 ? 96 + Uniform(0, 9) : 48 + Uniform(0, 9));
        if (pick < 50) return "key 110";  // the keypad's point
        if (pick < 62) {
            return "key " + std::to_string(kOperators[Uniform(0, 3)]);
        }
        if (pick < 68) return Uniform(0, 1) == 0 ? "button 16" : "key 13";
        if (pick < 71) return "key 8";
        if (pick < 73) return "key 27";
        if (pick < 82) return "radio " + std::to_string(Uniform(0, 1) == 0 ? 7 : Uniform(1, 7));
        if (pick < 84) return "check " + std::to_string(Uniform(0, 1));
        if (pick < 91) return "clipboard " + PastedNumber() + (Uniform(0, 3) != 0 ? "\npaste" : "");
        if (pick < 95) return Uniform(0, 1) == 0 ? "paste" : "key 86";
        if (pick < 97) return "copy";
        if (pick < 98) return "menu";
        return "key " + std::to_string(Uniform(0, 255));
    }

  private:
    std::mt19937_64 random_;
};

}  // namespace

std::string RandomSession(std::uint64_t seed, int commands) {
    Generator generator(seed);
    std::string session;
    for (int i = 0; i < commands; ++i)
        session += generator.Command() + "\n";
    return session;
}

}  // namespace tambrit::replay
