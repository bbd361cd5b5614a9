import Nimbra

Standing { code: "u" }
