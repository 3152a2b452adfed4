#include <csfml1/system.h>
