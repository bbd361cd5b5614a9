import Nimbra

Standing { code: "v" }
