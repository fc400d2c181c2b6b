#include "EDOZuDFeException.h"
