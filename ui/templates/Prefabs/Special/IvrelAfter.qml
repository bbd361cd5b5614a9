SpecialCard { name: "ivrel"; tint: "#37608F" }
