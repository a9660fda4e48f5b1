// Kronavel's entry.
int main() { return 0; }
