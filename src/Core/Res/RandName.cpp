/*
 * Joins a surname and a given name, each drawn at random.
 */
#include "Core/Res/RandName.h"

#include "Platform/Device/Random.h"

std::string RandName::GetName() {
    const std::string surname = xing[platform::randomBelow(std::ssize(xing))];
    return surname + ming[platform::randomBelow(std::ssize(ming))];
}
