#include "common/LetterString.h"
