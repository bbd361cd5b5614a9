import Nimbra

Standing { code: "mizzle" }
