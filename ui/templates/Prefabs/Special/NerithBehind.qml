SpecialCard { name: "nerith"; tint: "#5F5630" }
