import Nimbra

Standing { code: "m" }
