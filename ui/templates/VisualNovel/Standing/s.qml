import Nimbra

Standing { code: "s" }
