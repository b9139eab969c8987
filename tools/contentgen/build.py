from . import cpp
from .catalogue import Catalogue
from .table import keys_of, read_table


def generate(content_dir):
    catalogue = Catalogue(content_dir)
    dialogs = content_dir / "text/dialogs.tsv"
    try:
        from . import maps

        world = maps.load(content_dir)
        map_ids = {
            space: {key.title().replace("_", ""): value for key, value in keys}
            for space, keys in (("MapId", world.map_keys), ("ImageId", world.image_keys))
        }
    except ImportError:
        map_ids = {}
    return {
        "Ids.h": cpp.id_header(catalogue.constants()),
        "DialogIds.h": cpp.id_header({"DialogId": keys_of(read_table(dialogs)) if dialogs.exists() else {}}),
        "MapIds.h": cpp.id_header(map_ids),
        "Tables.cpp": "",
    }
