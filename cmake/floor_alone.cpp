// A program that links one floor of the game whole, over the floors below it, and does nothing.
int main() {
    return 0;
}
