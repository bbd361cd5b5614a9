import Nimbra

Standing { code: "r" }
