// Vehicle list window: being written.
