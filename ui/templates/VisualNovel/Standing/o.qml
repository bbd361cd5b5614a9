import Nimbra

Standing { code: "o" }
