// The floor of a command-line start: a C++ hello-world linked with the same libraries as the
// `sorvane` executable, so that it maps what `sorvane` maps before any code of its own runs.

#include <cstdio>

int main() {
    std::puts("Velvoro 2.0.0");
    return 0;
}
