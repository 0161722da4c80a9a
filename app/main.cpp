/*
 * Hands the process arguments to GameApp::main and exits with its result.
 */
#include "app/GameApp.h"

int main(int argc, char** argv) { return busgame::GameApp::main(argc, argv); }
