"""Writes the package's type stubs, __init__.pyi and dask.pyi, from the functions' options, which the
package built into PACKAGE_FOLDER reads from its command line's option table.

Usage: python3 write_stub.py PACKAGE_FOLDER
"""
import pathlib
import sys

HEAD = '''# Written by the build from the functions' options: the package's signatures with their types.
import datetime
import os
from collections.abc import Iterable, Mapping, Sequence
from typing import Any

import numpy
import pandas

'''


def function_stub(name, signature):
    parameters = []
    keyword_only = False
    for parameter in signature.parameters.values():
        if parameter.kind == parameter.KEYWORD_ONLY and not keyword_only:
            parameters.append("*")
            keyword_only = True
        text = f"{parameter.name}: {parameter.annotation}"
        if parameter.default is not parameter.empty:
            text += f" = {parameter.default!r}"
        parameters.append(text)
    lines = "".join(f"    {parameter},\n" for parameter in parameters)
    return f"def {name}(\n{lines}) -> {signature.return_annotation}: ...\n"


def main(folder):
    folder = pathlib.Path(folder)
    sys.path.insert(0, str(folder.parent))
    from kalomithra import _signatures as signatures
    package = HEAD + "__version__: str\n\n\nclass KalomithraWarning(UserWarning): ...\n\n\n"
    package += "\n\n".join(function_stub(name, signatures.signature(name)) for name in signatures.COMMANDS)
    dask = HEAD.replace("import numpy\n", "import dask.dataframe\nimport numpy\n")
    dask += "\n\n".join(
        function_stub(name, signatures.signature(name)).replace(
            ": pandas.DataFrame | Iterable[Mapping[str, object]]", ": dask.dataframe.DataFrame").replace(
            "-> pandas.DataFrame", "-> dask.dataframe.DataFrame")
        for name in ("frame", "transits_frame", "match_frame"))
    (folder / "__init__.pyi").write_text(package)
    (folder / "dask.pyi").write_text(dask)
    (folder / "py.typed").write_text("")


if __name__ == "__main__":
    main(*sys.argv[1:])
