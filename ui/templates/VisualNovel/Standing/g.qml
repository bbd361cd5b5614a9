import Nimbra

Standing { code: "g" }
