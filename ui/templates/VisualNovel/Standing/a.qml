import Nimbra

Standing { code: "a" }
