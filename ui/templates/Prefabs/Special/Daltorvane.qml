SpecialCard { name: "daltorvane"; tint: "#564896" }
