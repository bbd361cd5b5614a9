import Nimbra

Standing { code: "h" }
