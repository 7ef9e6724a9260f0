/*
 * Runs one simulation through the library's C interface and turns the outcome into an exit status.
 */
#include <VireoKVR.h>

#include <stdio.h>

int main(int argc, char** argv)
{
    char* dir = "";
    if (argc != 3) {
        fputs("usage: client INPUT OUTPUT (both without .xml)\n", stderr);
        return 2;
    }
    return VKVR_RunSimulation(&dir, &argv[1], &argv[2], NULL) ? 0 : 1;
}
