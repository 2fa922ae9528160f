#include <cstdio>

int main() {
    std::fprintf(stderr, "petrisso-cli: not built yet\n");
    return 1;
}
