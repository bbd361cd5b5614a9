SpecialCard { name: "valentine"; tint: "#93405F" }
