// tambrit-replay: runs the calculator headless. Reads commands from standard input, one a line,
// and writes one JSON line for every command once it has run to its end or faulted. The command
// language is in command.h, the output in README.md.
#include <exception>
#include <iostream>
#include <string>

#include "session.h"

int main() {
    std::ios::sync_with_stdio(false);
    tambrit::replay::Session session;
    std::string line;
    try {
        while (std::getline(std::cin, line)) {
            if (const auto output = session.Run(line)) {
                // Flushed line by line so that a tool holding a pipe open gets each answer at once.
                std::cout << *output << '\n' << std::flush;
            }
        }
    } catch (const std::exception& e) {
        // Not one of the calculator's faults: a defect of the engine, reported as such.
        std::cerr << "tambrit-replay: internal error on \"" << line << "\": " << e.what() << '\n';
        return 2;
    }
    return 0;
}
