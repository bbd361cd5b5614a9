import Nimbra

Standing { code: "x" }
