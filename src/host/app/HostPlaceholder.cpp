// Keeps the library non-empty until the host window lands.
