SpecialCard { name: "aprilfools"; tint: "#FFD27A" }
