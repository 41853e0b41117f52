"""kalomithra.dask.frame on a cluster of worker processes gives frame's table, in order, computed with the
client's preferences; the workers' notices come to the client as warnings."""
import os
import warnings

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


def with_cluster(scratch, work):
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None,
                                  local_directory=str(scratch)) as cluster, distributed.Client(cluster) as client:
        return work(client)


def test_a_workers_own_preference_file_changes_no_row_and_is_told(scratch):
    births = generated_births(200, seed=11)
    # The workers' own preference file holds another ayanamsa; the client's folder holds none.
    (scratch / "worker" / "kalomithra-hora").mkdir(parents=True)
    (scratch / "worker" / "kalomithra-hora" / "tavro.ini").write_text("UserSelectedAyanamsa=2\n")

    def work(client):
        client.run(os.environ.__setitem__, "XDG_CONFIG_HOME", str(scratch / "worker"))
        with warnings.catch_warnings(record=True) as caught:
            warnings.simplefilter("always")
            table = kalomithra.dask.frame(dd.from_pandas(births, npartitions=4), settings={"TrueNodes": 1}).compute()
        return table, [str(warning.message) for warning in caught if warning.category is kalomithra.KalomithraWarning]

    table, told = with_cluster(scratch, work)
    pd.testing.assert_frame_equal(table, kalomithra.frame(births, settings={"TrueNodes": 1}))
    assert len(told) == 1
    assert told[0].startswith("kalomithra: warning: a worker's own preferences differ from the client's in ")
    assert "UserSelectedAyanamsa" in told[0] and told[0].endswith("; its rows are computed with the client's")


def test_the_workers_notices_come_to_the_client_as_warnings_once(scratch, capfd):
    births = pd.DataFrame([{"date": "1990-05-15", "time": "10:15", "zone": "", "place": place}
                           for place in ["Springfield", "Chennai", "Portland"] * 40])

    def work(client):
        with warnings.catch_warnings(record=True) as caught:
            warnings.simplefilter("always")
            table = kalomithra.dask.frame(dd.from_pandas(births, npartitions=6)).compute()
        return table, sorted(str(warning.message) for warning in caught if warning.category is kalomithra.KalomithraWarning)

    table, told = with_cluster(scratch, work)
    assert (table["error"] == "").all()
    assert len(told) == 2 and all("names several places" in line for line in told)
    assert "names several places" not in capfd.readouterr().err
