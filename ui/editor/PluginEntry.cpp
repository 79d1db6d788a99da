#include "platform/JuceCompat.h"
