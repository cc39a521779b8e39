// A fault that ends a run (outcome 3): its French message. The interpreter
// adds the line of the statement where it happened.
#pragma once

#include <stdexcept>
#include <string>

namespace executer {

class RunError : public std::runtime_error {
public:
    explicit RunError(const std::string& message) : std::runtime_error(message) {}
};

// Thrown when the user stops the run ("Arrêter", Ctrl+C).
class RunStopped : public std::runtime_error {
public:
    RunStopped() : std::runtime_error("Exécution arrêtée") {}
};

} // namespace executer
