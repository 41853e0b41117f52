"""kalomithra.dask.frame on a cluster of worker processes gives frame's table, in order."""
import dask.dataframe as dd
import distributed
import pandas as pd

import kalomithra
import kalomithra.dask
from births import generated_births

OPTIONS = dict(vargas="D-9", dasa="vimsottari", levels=2, at="2026-12-12")


def test_two_worker_processes_give_the_frame_in_order(scratch):
    births = generated_births(400, seed=7)
    births.loc[123, "time"] = "24:61"  # a bad row travels as a value too
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None, local_directory=str(scratch)) as cluster, distributed.Client(cluster):
        table = kalomithra.dask.frame(dd.from_pandas(births, npartitions=6), ["bodies", "vargas", "dasa"],
                                      **OPTIONS).compute()
    pd.testing.assert_frame_equal(table, kalomithra.frame(births, ["bodies", "vargas", "dasa"], **OPTIONS))
    assert table["error"][123] != ""
