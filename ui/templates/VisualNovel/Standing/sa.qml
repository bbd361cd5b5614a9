import Nimbra

Standing { code: "sa" }
