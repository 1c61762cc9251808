// The ways in which trials spoil a file or a stored value. Each really changes it, and says what it did.
#pragma once

#include <string>

namespace Soak {

class Chance;

namespace Damage {

// Truncates, flips bits, or overwrites a stretch with zeroes or noise.
std::string Bytes(std::string& bytes, Chance& chance);
// Replaces one number of a text, whatever its format, by an extreme one.
std::string Number(std::string& text, Chance& chance);
// Gives one value of a JSON text another type.
std::string JsonType(std::string& text, Chance& chance);
// Takes one value out of a JSON text, empties it, repeats it in its list, or turns a switch over.
std::string JsonShape(std::string& text, Chance& chance);

} // namespace Damage
} // namespace Soak
