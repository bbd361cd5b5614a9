import Nimbra

Standing { code: "d" }
