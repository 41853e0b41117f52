"""kalomithra.picture draws through the command line's picture: the file it writes, or its bytes."""
import pathlib
import xml.etree.ElementTree as ElementTree

import pytest

import kalomithra
from conftest import PROGRAM, command_line_arguments, run_program

DELHI_1962 = dict(date="1962-02-04", time="05:00:07.123", zone="+5:30", place="New Delhi")
# The nine grahas as a chart writes them; a retrograde one stands in brackets.
GRAHAS = ("Su", "Mo", "Ma", "Me", "Ju", "Ve", "Sa", "Ra", "Ke")

pictures_built = pytest.mark.skipif(not (pathlib.Path(PROGRAM).parent / "kalomithra-pictures").exists(),
                                    reason="built without the window's drawing")


def texts_of_svg(svg):
    return {(element.text or "").strip().strip("()") for element in ElementTree.fromstring(svg).iter()
            if element.tag.endswith("}text")}


@pictures_built
@pytest.mark.parametrize("chart", ["south", "north", "east"])
def test_a_charts_svg_holds_every_graha(chart):
    assert set(GRAHAS) <= texts_of_svg(kalomithra.picture(**DELHI_1962, chart=chart))


@pictures_built
def test_the_picture_is_written_to_output_or_returned_alike(scratch):
    options = dict(DELHI_1962, chart="north", varga="D-9", size="120mm")
    path = scratch / "navamsa.pdf"
    assert kalomithra.picture(**options, output=str(path)) is None
    assert path.read_bytes().startswith(b"%PDF")
    # PDFs carry their moment of making; PNGs do not.
    png = kalomithra.picture(**options, format="png")
    assert png.startswith(b"\x89PNG")
    kalomithra.picture(**options, output=scratch / "navamsa.png")
    assert (scratch / "navamsa.png").read_bytes() == png


@pytest.mark.parametrize(
    "options",
    [
        dict(DELHI_1962, chart="western"),
        dict(DELHI_1962, size="20"),
        dict(DELHI_1962, date="1962-02-30"),
        dict(DELHI_1962, varga="D-999"),
        dict(DELHI_1962, format="jpeg"),
    ],
    ids=["chart", "size", "date", "varga", "format"],
)
def test_a_bad_argument_raises_the_command_lines_message(options, scratch):
    options["output"] = str(scratch / "chart.svg")
    done = run_program("picture", *command_line_arguments(options))
    assert done.returncode == 2
    with pytest.raises(ValueError) as raised:
        kalomithra.picture(**options)
    assert str(raised.value) == done.stderr.splitlines()[-1]
    assert not (scratch / "chart.svg").exists()
