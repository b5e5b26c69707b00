// A complete program that does nothing and exits with status zero.
int main() {}
