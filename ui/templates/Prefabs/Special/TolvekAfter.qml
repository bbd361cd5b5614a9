SpecialCard { name: "tolvek"; tint: "#25606B" }
