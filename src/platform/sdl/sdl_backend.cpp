// Placeholder until the SDL window backend lands.
