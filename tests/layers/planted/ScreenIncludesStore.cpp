// Planted in a screen's place by the layer tests; must not compile: the store is not on a
// screen's include path.
#include <store/UserFile.h>
