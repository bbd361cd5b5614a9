SpecialCard { name: "christmas"; tint: "#2C6152" }
