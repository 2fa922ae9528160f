#include <cstdio>

int main() {
    std::fprintf(stderr, "petrisso: the desktop program is not built yet\n");
    return 1;
}
