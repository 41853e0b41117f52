"""Generated births for the frame tests: reproducible, over two centuries and the whole globe."""
import random

import pandas as pd

ZONES = ["+5:30", "-5:00", "+0:00", "+9:00", "-3:30", "+12:45"]


def generated_births(count, seed=1962):
    draw = random.Random(seed)
    rows = []
    for i in range(count):
        rows.append({
            "name": f"B{i}",
            "date": f"{draw.randint(1900, 2099):04d}-{draw.randint(1, 12):02d}-{draw.randint(1, 28):02d}",
            "time": f"{draw.randint(0, 23)}:{draw.randint(0, 59):02d}:{draw.randint(0, 59):02d}",
            "zone": draw.choice(ZONES),
            "lon": f"{draw.uniform(-180, 180):.4f}",
            "lat": f"{draw.uniform(-60, 66):.4f}",
        })
    return pd.DataFrame(rows)
