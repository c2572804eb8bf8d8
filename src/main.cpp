// The start routine of the game.
int main() { return 0; }
