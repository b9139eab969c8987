from . import cpp, maps
from .catalogue import Catalogue
from .table import keys_of, read_table


def generate(content_dir):
    catalogue = Catalogue(content_dir)
    dialogs = content_dir / "text/dialogs.tsv"
    world = maps.load(content_dir)
    return {
        "Ids.h": cpp.id_header(catalogue.constants()),
        "DialogIds.h": cpp.id_header({"DialogId": keys_of(read_table(dialogs)) if dialogs.exists() else {}}),
        **world.headers(),
        "Tables.cpp": "",
    }
